// The OAuth consent page's return path, kept for the round trip through sign-in.
import { readKey, removeKey, writeKey } from "@/lib/auth/authStorage";
import { isInAppPath } from "../model/returnPath";

export const CONSENT_RETURN_KEY = "reelmark.oauthConsentReturn";
const CONSENT_PATH = "/oauth/consent";

function isConsentPath(value: string | null): value is string {
  return isInAppPath(value) && (value === CONSENT_PATH || value.startsWith(`${CONSENT_PATH}?`));
}

export function rememberConsentReturn(path: string): void {
  if (isConsentPath(path)) writeKey("session", CONSENT_RETURN_KEY, path);
}

export function peekConsentReturn(): string | null {
  const stored = readKey("session", CONSENT_RETURN_KEY);
  return isConsentPath(stored) ? stored : null;
}

export function takeConsentReturn(): string | null {
  const stored = peekConsentReturn();
  removeKey("session", CONSENT_RETURN_KEY);
  return stored;
}
