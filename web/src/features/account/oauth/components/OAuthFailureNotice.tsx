// Why the last provider round trip came back without a session, with a way to try again.
import { useSyncExternalStore } from "react";

import type { OAuthProvider } from "@/lib/auth/authModel";
import { clearOAuthCallbackError, getOAuthCallbackError, subscribeOAuthCallbackError } from "@/lib/auth/oauthLanding";

const RETRY_LABELS: Record<OAuthProvider, string> = { google: "Try Google again", apple: "Try Apple again" };

export function OAuthFailureNotice({ onRetry }: { onRetry: (provider: OAuthProvider | null) => void }) {
  const failure = useSyncExternalStore(subscribeOAuthCallbackError, getOAuthCallbackError, getOAuthCallbackError);
  if (failure === null) return null;
  const retry = () => {
    const { provider } = failure;
    clearOAuthCallbackError();
    onRetry(provider);
  };
  return (
    <div role="alert" style={{ background: "#3A211C", border: "1px solid #7A4034", borderRadius: 12, padding: "14px 16px" }}>
      <p style={{ margin: 0, fontSize: 13.5, color: "#F4DED8" }}>{failure.message}</p>
      {failure.detail ? <p style={{ margin: "6px 0 0", fontSize: 12, color: "#C79E94" }}>{failure.detail}</p> : null}
      <button
        type="button"
        onClick={retry}
        style={{
          marginTop: 10,
          padding: 0,
          border: "none",
          background: "transparent",
          color: "#F4DED8",
          font: "inherit",
          fontSize: 13,
          textDecoration: "underline",
          cursor: "pointer",
        }}
      >
        {failure.provider ? RETRY_LABELS[failure.provider] : "Try signing in again"}
      </button>
    </div>
  );
}
