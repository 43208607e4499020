// Which sign-ins and first projects count, remembered in local storage. Storage failures err on
// the side of counting.

const SESSION_KEY = "reelmark-analytics-session";
const SIGNUP_PREFIX = "reelmark-analytics-signup:";
const FIRST_PROJECT_PREFIX = "reelmark-analytics-first-project:";
const NEW_ACCOUNT_WINDOW_MS = 600_000;

export interface CountedUser {
  id: string;
  created_at?: string | null;
  email_confirmed_at?: string | null;
  app_metadata?: { provider?: string | null } | null;
}

export function claimAnalyticsSession(accessToken: string): boolean {
  try {
    if (window.localStorage.getItem(SESSION_KEY) === accessToken) return false;
    window.localStorage.setItem(SESSION_KEY, accessToken);
    return true;
  } catch {
    return true;
  }
}

export function releaseAnalyticsSession(): boolean {
  try {
    const held = window.localStorage.getItem(SESSION_KEY) !== null;
    window.localStorage.removeItem(SESSION_KEY);
    return held;
  } catch {
    return true;
  }
}

export function signInMethod(user: CountedUser): "google" | "email" {
  return user.app_metadata?.provider === "google" ? "google" : "email";
}

function within(timestamp: string | null | undefined, now: number): boolean {
  if (!timestamp) return false;
  const at = Date.parse(timestamp);
  return Number.isFinite(at) && now - at <= NEW_ACCOUNT_WINDOW_MS;
}

export function isNewAccount(user: CountedUser, now: number = Date.now()): boolean {
  return within(user.created_at, now) || within(user.email_confirmed_at, now);
}

// True the first time for a user (the key is then written); a storage failure counts as first.
function claimOnce(key: string): boolean {
  try {
    if (window.localStorage.getItem(key) !== null) return false;
    window.localStorage.setItem(key, "1");
    return true;
  } catch {
    return true;
  }
}

// The event a counted sign-in sends: a sign-up for a new account not yet counted, else a sign-in.
export function signInEventKind(user: CountedUser, now: number = Date.now()): "sign_up" | "sign_in" {
  return isNewAccount(user, now) && claimOnce(`${SIGNUP_PREFIX}${user.id}`) ? "sign_up" : "sign_in";
}

export function isZeroProjectCount(countBefore: number | null | undefined): boolean {
  return countBefore === 0;
}

export function claimFirstProjectEvent(userId: string | null | undefined): boolean {
  if (!userId) return false;
  return claimOnce(`${FIRST_PROJECT_PREFIX}${userId}`);
}
