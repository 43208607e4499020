// Where a freshly signed-in user lands: the page they were sent away from, else the OAuth
// consent page that asked them to sign in, else the projects.
import { takeConsentReturn } from "./consentReturn";
import { isInAppPath } from "../model/returnPath";

export function resolvePostSignInPath(state: unknown): string {
  const from = typeof state === "object" && state !== null ? (state as { from?: unknown }).from : undefined;
  if (isInAppPath(from)) return from;
  return takeConsentReturn() ?? "/";
}

export { resolvePostSignInPath as resolvePostSignInPathForTest };
