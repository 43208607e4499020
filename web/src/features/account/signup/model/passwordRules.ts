// The password rules shown under every new-password field, in display order. Only the required
// ones block a form; the symbol rule is advice.
export type PasswordRule = { label: string; test: (password: string) => boolean; required: boolean };

export const PASSWORD_RULES: readonly PasswordRule[] = [
  { label: "At least 8 characters", test: (p) => p.length >= 8, required: true },
  { label: "Upper & lowercase", test: (p) => /[a-z]/.test(p) && /[A-Z]/.test(p), required: true },
  { label: "Contains a number", test: (p) => /[0-9]/.test(p), required: true },
  { label: "One symbol (!@#$)", test: (p) => /[^A-Za-z0-9]/.test(p), required: false },
];

export function passesRequiredRules(password: string): boolean {
  return PASSWORD_RULES.every((rule) => !rule.required || rule.test(password));
}

// A new password can be sent once it passes the required rules and its repeat matches.
export function newPasswordReady(password: string, repeat: string): boolean {
  return password.length > 0 && password === repeat && passesRequiredRules(password);
}

const EMAIL_PATTERN = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function isEmailAccepted(email: string): boolean {
  return EMAIL_PATTERN.test(email);
}
