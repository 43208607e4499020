// The provider part of the sign-in and sign-up forms: the notice of a failed round trip (its
// retry starts Apple again after an Apple failure, Google otherwise), the two buttons and the
// divider before the e-mail fields.
import type { OAuthProvider } from "@/lib/auth/authModel";
import { AppleButton, GoogleButton, onb } from "../../shell";
import { OAuthFailureNotice } from "./OAuthFailureNotice";

type PickProvider = (provider: OAuthProvider) => void;

export function ProviderFailureNotice({ onProvider }: { onProvider: PickProvider }) {
  return <OAuthFailureNotice onRetry={(provider) => onProvider(provider === "apple" ? "apple" : "google")} />;
}

export function ProviderButtons({ onProvider, caption, disabled }: { onProvider: PickProvider; caption: string; disabled?: boolean }) {
  const rule = { flex: 1, height: 1, background: onb("border") };
  return (
    <>
      <AppleButton onClick={() => onProvider("apple")} disabled={disabled} />
      <GoogleButton onClick={() => onProvider("google")} disabled={disabled} />
      <div style={{ display: "flex", alignItems: "center", gap: 12 }}>
        <span style={rule} />
        <span style={{ fontSize: 11, textTransform: "uppercase", letterSpacing: "0.06em", color: onb("muted") }}>{caption}</span>
        <span style={rule} />
      </div>
    </>
  );
}
