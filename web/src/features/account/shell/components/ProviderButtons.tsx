// The two outside-provider buttons of the sign-in and sign-up pages.
import type { ButtonHTMLAttributes } from "react";

import { onb } from "../model/onboardingTheme";

type ProviderButtonProps = Omit<ButtonHTMLAttributes<HTMLButtonElement>, "children" | "type">;

const BASE = {
  display: "flex",
  alignItems: "center",
  justifyContent: "center",
  gap: 10,
  width: "100%",
  height: 44,
  borderRadius: 12,
  fontSize: 15,
  fontWeight: 500,
  fontFamily: "inherit",
  cursor: "pointer",
} as const;

function AppleLogo() {
  return (
    <svg width="16" height="18" viewBox="0 0 16 19" aria-hidden="true" fill="#FFFFFF">
      <path d="M13.2 10.1c0-2.3 1.9-3.4 2-3.5-1.1-1.6-2.8-1.8-3.4-1.8-1.4-.1-2.8.9-3.5.9-.7 0-1.9-.9-3.1-.8-1.6 0-3 .9-3.8 2.3-1.6 2.8-.4 7 1.2 9.2.8 1.1 1.7 2.3 2.8 2.3 1.1 0 1.6-.7 2.9-.7 1.4 0 1.8.7 3 .7 1.2 0 2-1.1 2.8-2.2.9-1.3 1.2-2.5 1.3-2.6-.1 0-2.3-.9-2.2-3.8ZM10.9 3.3c.6-.8 1-1.8.9-2.8-.9 0-2 .6-2.6 1.4-.6.7-1.1 1.7-1 2.7 1 .1 2-.5 2.7-1.3Z" />
    </svg>
  );
}

function GoogleLogo() {
  return (
    <svg width="18" height="18" viewBox="0 0 18 18" aria-hidden="true">
      <path fill="#4285F4" d="M17.6 9.2c0-.6-.1-1.2-.2-1.7H9v3.3h4.8a4.1 4.1 0 0 1-1.8 2.7v2.2h2.9c1.7-1.6 2.7-3.9 2.7-6.5Z" />
      <path fill="#34A853" d="M9 18c2.4 0 4.5-.8 6-2.2l-2.9-2.2c-.8.5-1.8.9-3.1.9-2.3 0-4.3-1.6-5-3.7H1v2.3A9 9 0 0 0 9 18Z" />
      <path fill="#FBBC05" d="M4 10.8a5.4 5.4 0 0 1 0-3.5V4.9H1a9 9 0 0 0 0 8.1l3-2.2Z" />
      <path fill="#EA4335" d="M9 3.6c1.3 0 2.5.5 3.4 1.3l2.6-2.6A9 9 0 0 0 1 4.9l3 2.4c.7-2.1 2.7-3.7 5-3.7Z" />
    </svg>
  );
}

export function AppleButton({ style, ...rest }: ProviderButtonProps) {
  return (
    <button {...rest} type="button" style={{ ...BASE, background: "#000000", border: "1px solid #4D4D4D", color: "#FFFFFF", ...style }}>
      <AppleLogo />
      Continue with Apple
    </button>
  );
}

export function GoogleButton({ style, ...rest }: ProviderButtonProps) {
  return (
    <button
      {...rest}
      type="button"
      style={{ ...BASE, background: onb("field"), border: `1px solid ${onb("border2")}`, color: onb("value"), ...style }}
    >
      <GoogleLogo />
      Continue with Google
    </button>
  );
}
