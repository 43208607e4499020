// Services that follow the signed-in user (analytics, error reporting) register here; the auth
// provider tells them about sessions without depending on each of them.
import type { User } from "@supabase/supabase-js";
import type { LogoutReason } from "./authModel";

export type AuthObserver = {
  // Claims an access token for this page; true when it had not been claimed before.
  claimSession?(accessToken: string): boolean;
  // A user is signed in; `counted` when this is a new sign-in of another user on this page.
  signedIn?(user: User, counted: boolean): void;
  signedOut?(event: { reason: LogoutReason | null; hadSession: boolean }): void;
};

const observers: AuthObserver[] = [];

export function registerAuthObserver(observer: AuthObserver): () => void {
  observers.push(observer);
  return () => {
    const at = observers.indexOf(observer);
    if (at >= 0) observers.splice(at, 1);
  };
}

export function notifyClaim(accessToken: string): boolean {
  let claimed = false;
  for (const observer of observers) if (observer.claimSession?.(accessToken)) claimed = true;
  return claimed;
}

export function notifySignedIn(user: User, counted: boolean): void {
  for (const observer of observers) observer.signedIn?.(user, counted);
}

export function notifySignedOut(reason: LogoutReason | null, hadSession: boolean): void {
  for (const observer of observers) observer.signedOut?.({ reason, hadSession });
}
