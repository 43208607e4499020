// What a failed server function call says: the JSON object its error reply carries, and the text
// it reports, the {error} of that answer, else the client's own message.

/** The body of a reply that came with an error status, when it is a JSON object; else null. */
export async function serverFunctionErrorBody(error: { context?: unknown }): Promise<Record<string, unknown> | null> {
  const reply = error.context;
  if (!(reply instanceof Response)) return null;
  try {
    const body: unknown = await reply.clone().json();
    return typeof body === "object" && body !== null && !Array.isArray(body) ? (body as Record<string, unknown>) : null;
  } catch {
    // Not a JSON answer.
    return null;
  }
}

export async function serverFunctionErrorText(error: { message?: string; context?: unknown }): Promise<string> {
  const body = await serverFunctionErrorBody(error);
  if (typeof body?.error === "string" && body.error !== "") return body.error;
  return error.message ?? "The request failed";
}
