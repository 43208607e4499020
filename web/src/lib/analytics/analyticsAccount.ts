// Follows the signed-in user for analytics and error reporting: identity, account tags, and the
// counted sign-in, sign-up and sign-out events.
import type { User } from "@supabase/supabase-js";

import { accountDisplayName } from "../auth/accountDisplayName";
import { identifyAnalyticsUser, resetAnalyticsUser, tagAnalyticsAccount, trackEvent, updateAnalyticsPerson } from "./analytics";
import { claimAnalyticsSession, releaseAnalyticsSession, signInEventKind, signInMethod } from "./analyticsCounting";
import { AnalyticsEvent } from "./analyticsEvents";
import { registerAuthObserver } from "../auth/authObservers";
import { clearErrorReportingUser, setErrorReportingUser, tagErrorReportingAccount } from "../errors/errorReporting";
import { supabase } from "../backend/supabase";

function metadataName(user: User): string | null {
  const meta = (user.user_metadata ?? {}) as Record<string, unknown>;
  for (const key of ["full_name", "name", "display_name"]) {
    const value = meta[key];
    if (typeof value === "string" && value.trim() !== "") return value;
  }
  return null;
}

export function trackSignInOrSignUp(user: User): void {
  const kind = signInEventKind(user);
  trackEvent(kind === "sign_up" ? AnalyticsEvent.SIGN_UP : AnalyticsEvent.SIGN_IN, { method: signInMethod(user) });
}

export async function applyAccountAnalyticsFlags(userId: string, email: string | null | undefined): Promise<void> {
  const { data, error } = await supabase
    .from("profiles")
    .select("is_test_account, excluded_from_metrics, username, display_name")
    .eq("id", userId)
    .maybeSingle();
  if (error) {
    console.warn("[analytics] exclusion flags unreadable, leaving tags alone", error);
    return;
  }
  const row = (data ?? {}) as {
    is_test_account?: boolean | null;
    excluded_from_metrics?: boolean | null;
    username?: string | null;
    display_name?: string | null;
  };
  const tags = { isTestAccount: row.is_test_account === true, excludedFromMetrics: row.excluded_from_metrics === true };
  tagAnalyticsAccount(tags);
  tagErrorReportingAccount(tags);
  const name = accountDisplayName(row, email ?? null);
  if (name !== "Account" && name.toLowerCase() !== (email ?? "").toLowerCase()) {
    updateAnalyticsPerson(userId, { name });
  }
}

function signedIn(user: User, counted: boolean): void {
  const name = metadataName(user);
  identifyAnalyticsUser(user.id, { email: user.email, name, signupAt: user.created_at });
  setErrorReportingUser(user.id, user.email, name);
  void applyAccountAnalyticsFlags(user.id, user.email).catch((error: unknown) =>
    console.warn("[analytics] exclusion flags unreadable, leaving tags alone", error),
  );
  if (counted) trackSignInOrSignUp(user);
}

function signedOut({ reason, hadSession }: { reason: string | null; hadSession: boolean }): void {
  if (hadSession && releaseAnalyticsSession()) {
    trackEvent(AnalyticsEvent.SIGN_OUT, { voluntary: reason === "voluntary" });
  }
  resetAnalyticsUser();
  clearErrorReportingUser();
}

// Registered once at boot, before the auth provider mounts.
export function followAccountForAnalytics(): () => void {
  return registerAuthObserver({ claimSession: claimAnalyticsSession, signedIn, signedOut });
}
