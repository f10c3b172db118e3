#include "app/Features.h"
#include "form/MainForm.h"

Features::Features([[maybe_unused]] MainForm& form)
{
}
