/*
 * Hands each member to its layer's setter on construction, and clears them in reverse order on
 * destruction.
 */
#include "app/ProgramState.h"

ProgramState::ProgramState()
{
    setFormState(&m_form);
    setMatrixState(&m_matrix);
    setHelpState(&m_help);
    setAnalysisState(&m_analysis);
    setDocumentsState(&m_documents);
}

ProgramState::~ProgramState()
{
    setDocumentsState(nullptr);
    setAnalysisState(nullptr);
    setHelpState(nullptr);
    setMatrixState(nullptr);
    setFormState(nullptr);
}
