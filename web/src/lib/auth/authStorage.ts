// Browser keys of the signed-in session that this page writes besides the backend client's own.

export const RECOVERY_PENDING_KEY = "reelmark-recovery-pending";
export const SESSION_ONLY_KEY = "reelmark-session-only";
export const AUTH_UPDATED_AT_KEY = "reelmark-auth-updated-at";
export const OAUTH_RETURN_TARGET_KEY = "reelmark-oauth-return-target";
export const OAUTH_PROVIDER_KEY = "reelmark-oauth-provider";

// Storage may be blocked; every access here is best effort.
export function readKey(store: "local" | "session", key: string): string | null {
  try {
    return (store === "local" ? localStorage : sessionStorage).getItem(key);
  } catch {
    return null;
  }
}

export function writeKey(store: "local" | "session", key: string, value: string): boolean {
  try {
    (store === "local" ? localStorage : sessionStorage).setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

export function removeKey(store: "local" | "session", key: string): void {
  try {
    (store === "local" ? localStorage : sessionStorage).removeItem(key);
  } catch {
    // Nothing was stored where storage is blocked.
  }
}

export function isSessionOnly(): boolean {
  return readKey("session", SESSION_ONLY_KEY) === "true";
}

// The backend client's session and PKCE verifier keys.
export function backendSessionKeys(): string[] {
  try {
    const keys: string[] = [];
    for (let i = 0; i < localStorage.length; i += 1) {
      const key = localStorage.key(i);
      if (key && key.startsWith("sb-") && key.includes("-auth-token")) keys.push(key);
    }
    return keys;
  } catch {
    return [];
  }
}

// Recovery flag: a password-recovery session is pending. Listeners are this page's providers.
const recoveryListeners = new Set<() => void>();

export function readRecoveryPending(): boolean {
  return readKey("local", RECOVERY_PENDING_KEY) === "1";
}

export function setRecoveryPending(): void {
  writeKey("local", RECOVERY_PENDING_KEY, "1");
  for (const listener of [...recoveryListeners]) listener();
}

export function clearRecoveryPending(): void {
  removeKey("local", RECOVERY_PENDING_KEY);
  for (const listener of [...recoveryListeners]) listener();
}

export function subscribeRecoveryPending(listener: () => void): () => void {
  recoveryListeners.add(listener);
  return () => {
    recoveryListeners.delete(listener);
  };
}

export function isRecoveryPath(path: string): boolean {
  return path === "/forgot-password" || path === "/reset-password";
}

export function rememberOAuthReturn(target: string, provider: string): void {
  if (!writeKey("session", OAUTH_RETURN_TARGET_KEY, target) || !writeKey("session", OAUTH_PROVIDER_KEY, provider)) {
    removeKey("session", OAUTH_RETURN_TARGET_KEY);
    removeKey("session", OAUTH_PROVIDER_KEY);
  }
}
