// Whether the phone layout may replace the frame: a local flag override first, then the
// mobileshell query parameter (never stored), else on.
import { flagOverrideKey } from "@/lib/flags/flagPolicy";
import { readKey } from "@/lib/auth/authStorage";

export function isMobileShellEnabled(): boolean {
  const override = readKey("local", flagOverrideKey("mobile_shell"));
  if (override === "true") return true;
  if (override === "false") return false;
  const param = new URLSearchParams(window.location.search).get("mobileshell");
  if (param === "1") return true;
  if (param === "0") return false;
  return true;
}
