// The text a failed script save shows.
export const SCRIPT_SAVE_PERMISSION_TEXT = "You do not have permission to save this script.";

export function scriptSaveErrorText(error: unknown): string {
  let message = "Unknown error";
  if (error instanceof Error) message = error.message;
  else if (typeof error === "object" && error !== null && typeof (error as { message?: unknown }).message === "string") {
    message = (error as { message: string }).message;
  }
  return /row-level security|permission|denied|forbidden/i.test(message) ? SCRIPT_SAVE_PERMISSION_TEXT : message;
}
