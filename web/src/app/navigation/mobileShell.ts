// Whether the phone layout may replace the frame: a local flag override first, then the
// mobileshell query parameter (never stored), else on.
export function isMobileShellEnabled(): boolean {
  try {
    const override = localStorage.getItem("ff:mobile_shell");
    if (override === "true") return true;
    if (override === "false") return false;
  } catch {
    // Storage refused: no override.
  }
  const param = new URLSearchParams(window.location.search).get("mobileshell");
  if (param === "1") return true;
  if (param === "0") return false;
  return true;
}
