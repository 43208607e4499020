// The signed-in session as the whole page sees it.
import type { AuthChangeEvent, Session, User } from "@supabase/supabase-js";
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { useNavigate } from "react-router-dom";
import { classifyLogout, keepsSessionOnReturn, type LogoutReason } from "./authModel";
import { notifyClaim, notifySignedIn, notifySignedOut } from "./authObservers";
import {
  clearRecoveryPending,
  readRecoveryPending,
  removeKey,
  RECOVERY_PENDING_KEY,
  SESSION_ONLY_KEY,
  setRecoveryPending,
  subscribeRecoveryPending,
} from "./authStorage";
import { isNativeHosted } from "../host/host";
import {
  listenForNativeSessions,
  pushSessionToNativeShell,
  pushSignedOutToNativeShell,
  requestNativeSessionSync,
} from "../native/nativeSession";
import { isNetworkLikeError } from "../backend/networkErrors";
import { getQueryClient } from "../backend/queryClient";
import { onSessionEndedByServer } from "../backend/sessionEndedByServer";
import { isStorageLockTimeout, supabase } from "../backend/supabase";
import { useProfileHeartbeat } from "./useProfileHeartbeat";
import { enrollWelcomeAutomation } from "./welcomeAutomation";

export type SignOutScope = "global" | "local" | "others";

export type AuthSession = {
  session: Session | null;
  user: User | null;
  loading: boolean;
  logoutReason: LogoutReason | null;
  recoveryPending: boolean;
  signOut: (scope?: SignOutScope) => Promise<void>;
};

const DEFAULTS: AuthSession = {
  session: null,
  user: null,
  loading: true,
  logoutReason: null,
  recoveryPending: false,
  signOut: async () => {},
};

const AuthContext = createContext<AuthSession | null>(null);

export function useAuth(): AuthSession {
  return useContext(AuthContext) ?? DEFAULTS;
}

// Page-wide marks: whether this page has had a session, and a sign-out the user asked for.
let pageHadSession = false;
let voluntarySignOut = false;

function browserOnline(): boolean {
  return typeof navigator === "undefined" || navigator.onLine !== false;
}

function sameTokens(a: Session | null, b: Session | null): boolean {
  return a?.access_token === b?.access_token && a?.refresh_token === b?.refresh_token;
}

function startSignedInServices(user: User, session: Session, counted: boolean): void {
  pushSessionToNativeShell(session);
  notifySignedIn(user, counted);
  void enrollWelcomeAutomation(user);
}

// The server refused a refresh or a request because the session is over. The client drops it,
// and the sign-out event that follows records an involuntary loss; should the client fail to,
// the page ends the session itself. Refusals are handled one after another, so the many requests
// refused at once end the session once, and a refusal of an earlier session's token says nothing
// about the current one. Inside the native host a newer session of its own may still be good.
let lastDrop: Promise<void> = Promise.resolve();

function dropEndedSession(refusedToken: string | null, endSession: (reason: LogoutReason) => void): Promise<void> {
  const drop = lastDrop.catch(() => undefined).then(() => dropSession(refusedToken, endSession));
  lastDrop = drop;
  return drop;
}

async function dropSession(refusedToken: string | null, endSession: (reason: LogoutReason) => void): Promise<void> {
  if (isNativeHosted() && (await requestNativeSessionSync()) === "adopted") return;
  const current = (await supabase.auth.getSession()).data.session;
  if (!current || (refusedToken !== null && current.access_token !== refusedToken)) return;
  const { error } = await supabase.auth.signOut({ scope: "local" });
  if (!error) return;
  console.warn("[auth] the client could not drop a session the server has ended", error);
  const reason = classifyLogout({ voluntary: false, hadSession: pageHadSession, online: browserOnline() });
  if (reason) endSession(reason);
}

export function AuthProvider({ children }: { children: ReactNode }) {
  const [session, setSessionState] = useState<Session | null>(null);
  const [loading, setLoading] = useState(true);
  const [logoutReason, setLogoutReasonState] = useState<LogoutReason | null>(null);
  const [recoveryPending, setRecoveryPendingState] = useState(readRecoveryPending);
  const sessionRef = useRef<Session | null>(null);
  const reasonRef = useRef<LogoutReason | null>(null);
  const previousUserId = useRef<string | null>(null);

  const setSession = useCallback((next: Session | null) => {
    if (sameTokens(sessionRef.current, next)) return;
    sessionRef.current = next;
    setSessionState(next);
  }, []);
  const setLogoutReason = useCallback((reason: LogoutReason | null) => {
    reasonRef.current = reason;
    setLogoutReasonState(reason);
  }, []);
  const endSession = useCallback(
    (reason: LogoutReason) => {
      setSession(null);
      setLogoutReason(reason);
      clearRecoveryPending();
    },
    [setSession, setLogoutReason],
  );

  useEffect(() => subscribeRecoveryPending(() => setRecoveryPendingState(readRecoveryPending())), []);
  useEffect(() => {
    const onStorage = (event: StorageEvent) => {
      if (event.key === null || event.key === RECOVERY_PENDING_KEY) setRecoveryPendingState(readRecoveryPending());
    };
    window.addEventListener("storage", onStorage);
    return () => window.removeEventListener("storage", onStorage);
  }, []);

  useEffect(() => listenForNativeSessions(() => sessionRef.current?.expires_at), []);

  useEffect(() => onSessionEndedByServer((refusedToken) => dropEndedSession(refusedToken, endSession)), [endSession]);

  // Auth events.
  useEffect(() => {
    const { data } = supabase.auth.onAuthStateChange((event: AuthChangeEvent, next: Session | null) => {
      setSession(next);
      setLoading(false);
      const user = next?.user ?? null;
      if (user) pageHadSession = true;
      if (event === "PASSWORD_RECOVERY") setRecoveryPending();
      else if (next) setRecoveryPendingState(readRecoveryPending());

      const userChanged = (user?.id ?? null) !== previousUserId.current;
      if (event !== "SIGNED_IN" && next?.access_token) notifyClaim(next.access_token);

      if (event === "SIGNED_IN" && user && next) {
        setLogoutReason(null);
        voluntarySignOut = false;
        const claimed = notifyClaim(next.access_token);
        startSignedInServices(user, next, claimed && userChanged);
        if (userChanged) getQueryClient()?.clear();
      } else if (event === "SIGNED_OUT") {
        const reason = classifyLogout({ voluntary: voluntarySignOut, hadSession: pageHadSession, online: browserOnline() });
        voluntarySignOut = false;
        setLogoutReason(reason);
        clearRecoveryPending();
        pushSignedOutToNativeShell();
        notifySignedOut(reason, pageHadSession);
        getQueryClient()?.clear();
      } else if (event === "TOKEN_REFRESHED") {
        void getQueryClient()?.invalidateQueries();
        if (next) pushSessionToNativeShell(next);
      }
      previousUserId.current = user?.id ?? null;
    });
    return () => data.subscription.unsubscribe();
  }, [setSession, setLogoutReason]);

  // First session read.
  useEffect(() => {
    let active = true;
    const read = async () => {
      for (let attempt = 1; ; attempt += 1) {
        try {
          return (await supabase.auth.getSession()).data.session;
        } catch (error) {
          if (!isStorageLockTimeout(error)) throw error;
          if (attempt === 2) {
            console.warn("[auth] boot session read lost the storage lock twice, releasing the gate", error);
            return undefined;
          }
          console.warn("[auth] boot session read lost the storage lock, retrying once", error);
        }
      }
    };
    void read().then((first) => {
      if (!active) return;
      setLoading(false);
      if (first === undefined) return;
      setSession(first);
      previousUserId.current = first?.user.id ?? null;
      if (first) setRecoveryPendingState(readRecoveryPending());
      else clearRecoveryPending();
      if (first?.user) {
        pageHadSession = true;
        notifyClaim(first.access_token);
        startSignedInServices(first.user, first, false);
      }
    });
    return () => {
      active = false;
    };
  }, [setSession]);

  // Return to the page: check that the session is still good.
  useEffect(() => {
    const check = async () => {
      const online = browserOnline();
      const adopted = isNativeHosted() && (await requestNativeSessionSync()) === "adopted";
      const read = await supabase.auth.getSession();
      const current = read.data.session;
      if (current) {
        if (keepsSessionOnReturn(current.expires_at, Date.now())) {
          setSession(current);
          return;
        }
        const refreshed = await supabase.auth.refreshSession();
        if (refreshed.data.session) {
          setSession(refreshed.data.session);
          return;
        }
        if (reasonRef.current) return;
        const networkFailure = refreshed.error !== null && isNetworkLikeError(refreshed.error);
        if (isNativeHosted() && !networkFailure && adopted) {
          const again = (await supabase.auth.getSession()).data.session;
          if (again) {
            setSession(again);
            return;
          }
        }
        const reason = classifyLogout({ voluntary: false, hadSession: pageHadSession, online: online && !networkFailure });
        if (reason) endSession(reason);
        return;
      }
      if (reasonRef.current) return;
      const networkFailure = read.error !== null && isNetworkLikeError(read.error);
      const reason = classifyLogout({ voluntary: false, hadSession: pageHadSession, online: online && !networkFailure });
      if (reason) endSession(reason);
    };
    const onVisibility = () => {
      if (document.visibilityState !== "visible") return;
      check().catch((error: unknown) => {
        if (!isStorageLockTimeout(error)) throw error;
      });
    };
    document.addEventListener("visibilitychange", onVisibility);
    return () => document.removeEventListener("visibilitychange", onVisibility);
  }, [setSession, endSession]);

  const signOut = useCallback(
    async (scope?: SignOutScope) => {
      removeKey("session", SESSION_ONLY_KEY);
      voluntarySignOut = true;
      const { error } = await supabase.auth.signOut(scope ? { scope } : undefined);
      if (error) {
        voluntarySignOut = false;
        throw error;
      }
      setSession(null);
      getQueryClient()?.clear();
    },
    [setSession],
  );

  useProfileHeartbeat(session?.user.id ?? null);

  const value = useMemo<AuthSession>(
    () => ({ session, user: session?.user ?? null, loading, logoutReason, recoveryPending, signOut }),
    [session, loading, logoutReason, recoveryPending, signOut],
  );
  return <AuthContext.Provider value={value}>{children}</AuthContext.Provider>;
}

// Leaving a password recovery ends its session everywhere and returns to the sign-in page.
export function useAbandonRecovery(): () => Promise<void> {
  const navigate = useNavigate();
  const { signOut } = useAuth();
  return useCallback(async () => {
    await signOut("global").catch(() => undefined);
    navigate("/signin", { replace: true });
  }, [navigate, signOut]);
}
