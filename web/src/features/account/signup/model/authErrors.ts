// Recognisers for the backend's answers that the sign-up and code steps treat specially.
type AuthErrorLike = { message?: string; code?: string; status?: number } | null | undefined;

export function isAlreadyRegisteredError(error: AuthErrorLike): boolean {
  const message = (error?.message ?? "").toLowerCase();
  return ["already registered", "already confirmed", "already been registered"].some((part) => message.includes(part));
}

export function isOtpExpiredError(error: AuthErrorLike): boolean {
  if (error?.code === "otp_expired") return true;
  return error?.status === 403 && (error.message ?? "").toLowerCase().includes("expired or is invalid");
}
