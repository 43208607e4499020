// How a reply of generate-pdf becomes a PDF or a failure message: a PDF body is the document, a
// JSON body with an `error` field is the server's refusal.
export const NO_RESPONSE = "No response received from PDF generator";
export const UNEXPECTED_RESPONSE = "Unexpected response format from PDF generator";
export const SESSION_EXPIRED = "Your session has expired. Please refresh the page and try again.";
export const GENERATION_FAILED = "PDF generation failed";
export const EXPORT_FAILED = "Failed to generate PDF";

const AUTH_FAILURES = ["Invalid JWT", "401", "Authentication failed"];

/** A failure the user reads as it is. */
export class PdfExportError extends Error {
  override name = "PdfExportError";
}

/** What a JSON error body says: its `error` text, else its `message` text. */
function errorField(body: unknown): string | undefined {
  if (typeof body !== "object" || body === null) return undefined;
  const { error, message } = body as { error?: unknown; message?: unknown };
  if (typeof error === "string" && error !== "") return error;
  return typeof message === "string" && message !== "" ? message : undefined;
}

function parsed(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

/** The message a body carries: its `error` field, else the body itself as text. */
function bodyMessage(body: unknown, raw?: string): string {
  return errorField(body) ?? raw ?? JSON.stringify(body);
}

/**
 * The message of a failed call: the reply body's `error` (from the response, else the returned
 * data), else the body as text, else the call's own message. An unreadable body changes nothing.
 */
export async function failedCallMessage(
  error: { message?: string; context?: unknown },
  data: unknown,
  response?: Response,
): Promise<string> {
  let message = error.message || GENERATION_FAILED;
  try {
    const reply = response ?? (error.context instanceof Response ? error.context : undefined);
    if (reply) {
      message = bodyMessage(await reply.clone().json());
    } else if (data instanceof Blob) {
      const text = await data.text();
      message = bodyMessage(parsed(text), text);
    } else if (typeof data === "object" && data !== null) {
      message = bodyMessage(data);
    }
  } catch {
    // The body could not be read: the call's own message stands.
  }
  return message;
}

/** The message shown for a failure: an authentication failure asks for a refresh. */
export function userFacingMessage(message: string): string {
  return AUTH_FAILURES.some((marker) => message.includes(marker)) ? SESSION_EXPIRED : message;
}

/** The PDF of a successful call's data; throws PdfExportError for anything else. */
export async function pdfOfReply(data: unknown): Promise<Blob> {
  if (data === null || data === undefined) throw new PdfExportError(NO_RESPONSE);
  if (data instanceof Blob) {
    if (!data.type.includes("json")) return data;
    const text = await data.text();
    throw new PdfExportError(bodyMessage(parsed(text), text));
  }
  if (data instanceof ArrayBuffer) return new Blob([data], { type: "application/pdf" });
  // A JSON error body that arrived as text or as an object says what went wrong in its field.
  const said = errorField(typeof data === "string" ? parsed(data) : data);
  if (said) throw new PdfExportError(said);
  const text = typeof data === "string" ? data : JSON.stringify(data);
  throw new PdfExportError(text.toLowerCase().includes("error") ? text : UNEXPECTED_RESPONSE);
}
