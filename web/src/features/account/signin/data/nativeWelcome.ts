// Whether the native host's welcome has been seen; outside that host there is none to see.
import { writeKey } from "@/lib/auth/authStorage";
import { isNativeHosted } from "@/lib/host/host";

export const NATIVE_WELCOME_SEEN_KEY = "reelmark-native-welcome-seen";

// Storage that cannot be read counts as seen, so nobody is held at the welcome forever.
export function hasSeenNativeWelcome(): boolean {
  if (!isNativeHosted()) return true;
  try {
    return window.localStorage.getItem(NATIVE_WELCOME_SEEN_KEY) === "1";
  } catch {
    return true;
  }
}

export function markNativeWelcomeSeen(): void {
  if (isNativeHosted()) writeKey("local", NATIVE_WELCOME_SEEN_KEY, "1");
}
