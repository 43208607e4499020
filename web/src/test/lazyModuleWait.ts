// How long a test waits for a lazily loaded module's screen: the module is transformed on first
// import, which under a loaded machine takes well over the usual wait.
export const LAZY_MODULE_WAIT = { timeout: 15_000 };
