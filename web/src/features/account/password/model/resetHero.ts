// The frame's texts of the password reset, shared by /forgot-password and /reset-password.
export type ResetPhase = 1 | 2 | 3;

export const RESET_STEPS = 4;

export const RESET_HEROES: Readonly<Record<ResetPhase, { line1: string; line2: string; sub: string }>> = {
  1: { line1: "Locked out?", line2: "We'll get you back in.", sub: "A 6-digit code to your inbox, and you're rolling again." },
  2: { line1: "Check your inbox,", line2: "your code is on its way.", sub: "Enter the 6-digit code to confirm it's really you." },
  3: { line1: "New password,", line2: "same production.", sub: "Choose something strong. Everything is right where you left it." },
};

export const RESET_FOOTER = { prompt: "Remembered your password?", action: "Back to sign in" } as const;

// Where the recovery mail's link sends the browser.
export function recoveryRedirectUrl(): string {
  return `${window.location.origin}/reset-password`;
}
