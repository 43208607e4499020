// The text a failed server function call reports: the {error} its answer carries, else the
// client's own message.
export async function serverFunctionErrorText(error: { message?: string; context?: unknown }): Promise<string> {
  const reply = error.context;
  if (reply instanceof Response) {
    try {
      const body = (await reply.clone().json()) as { error?: unknown };
      if (typeof body.error === "string" && body.error !== "") return body.error;
    } catch {
      // Not a JSON answer: the client's message below says what went wrong.
    }
  }
  return error.message ?? "The request failed";
}
