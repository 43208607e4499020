// What the user reads when an invitation fails, from the backend's error.
interface BackendError {
  message?: string | null;
  code?: string | null;
}

const messageOf = (error: BackendError | null | undefined) => (typeof error?.message === "string" ? error.message : "");

export function emailInviteErrorText(error: BackendError | null | undefined): string {
  const message = messageOf(error);
  if (message.toLowerCase().includes("duplicate")) return "An invite for this email is already pending";
  return message || "Failed to invite";
}

export function usernameInviteErrorText(error: BackendError | null | undefined): string {
  const message = messageOf(error);
  if (message.toLowerCase().includes("duplicate") || error?.code === "23505") return "An invite for this user is already pending";
  return message || "Failed to invite user";
}

/** The toast when the invitation exists but its mail did not go out. */
export function unsentMailText(answerMessage: unknown, copied: boolean): string {
  const lead = typeof answerMessage === "string" && answerMessage ? answerMessage : "The invite email could not be sent.";
  return lead + (copied ? " Invite link copied to clipboard." : " Copy the invite link from the pending invite.");
}

export const COPY_FAILED_TEXT = "Copy failed. Select the link and copy it manually.";
