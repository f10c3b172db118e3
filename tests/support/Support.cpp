// Shared test support; the main-window fixture lives here.
