#pragma once
#include "analysis/AnalysisState.h"
#include "documents/DocumentsState.h"
#include "form/FormState.h"
#include "help/HelpState.h"
#include "matrix/MatrixState.h"

// Every state object of the program, in one bundle per layer that owns
// some; made at start-up (Program::initGlobals), and a reset of the program
// is a new one. While it lives, the accessors of its objects reach it.
// Whoever follows a state object's signals connects when it is made, and
// every such listener is a window, made after the state and gone before it.
class ProgramState {
public:
    ProgramState();
    ~ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

private:
    FormState m_form;
    MatrixState m_matrix;
    HelpState m_help;
    AnalysisState m_analysis;
    DocumentsState m_documents;
};
