import { describe, expect, it } from "vitest";

import { WRITE_ERROR_FALLBACK, WRITE_ERROR_OFFLINE, WRITE_ERROR_PERMISSION, writeErrorCopy } from "../writeErrorCopy";

const backendError = (code: string, message = "raw database text") => ({ code, message, details: null, hint: null });

describe("writeErrorCopy", () => {
  it.each([
    ["42501", WRITE_ERROR_PERMISSION],
    ["23505", "Something with that name already exists here. Try a different one."],
    ["23503", "Something this depends on no longer exists. Refresh the page and try again."],
    ["23502", "A required field is missing."],
    ["PGRST301", "Your session has expired. Sign in again to continue."],
    ["PGRST205", "This feature is not available right now. Try again shortly."],
  ])("code %s has its fixed text whatever the message", (code, text) => {
    expect(writeErrorCopy(backendError(code, 'duplicate key value violates unique constraint "x"'))).toBe(text);
  });

  it.each([
    ["no error", null, WRITE_ERROR_FALLBACK],
    ["undefined", undefined, WRITE_ERROR_FALLBACK],
    ["a thrown string", "boom", WRITE_ERROR_FALLBACK],
    [
      "a row-level security message without code",
      new Error('new row violates row-level security policy for table "shots"'),
      WRITE_ERROR_PERMISSION,
    ],
    ["permission denied in any case", { message: "PERMISSION DENIED for table projects" }, WRITE_ERROR_PERMISSION],
    ["insufficient privilege", { message: "insufficient privilege" }, WRITE_ERROR_PERMISSION],
    ["a lost network", new TypeError("Failed to fetch"), WRITE_ERROR_OFFLINE],
    ["an unknown code", backendError("22P02", "invalid input syntax"), WRITE_ERROR_FALLBACK],
    ["a short sentence of a thrown Error", new Error("Pick a shoot day first."), "Pick a shoot day first."],
    ["that sentence in a backend error object", { message: "Pick a shoot day first.", details: "x" }, WRITE_ERROR_FALLBACK],
    ["a hint property", { message: "Pick a shoot day first.", hint: null }, WRITE_ERROR_FALLBACK],
    ["a PostgrestError by name", Object.assign(new Error("Pick a shoot day first."), { name: "PostgrestError" }), WRITE_ERROR_FALLBACK],
    ["a 250-character message", new Error("a".repeat(250)), WRITE_ERROR_FALLBACK],
    ["markup", new Error("<html><body>Bad gateway</body></html>"), WRITE_ERROR_FALLBACK],
    ["JSON text", new Error('  {"error":"bad"}'), WRITE_ERROR_FALLBACK],
    ["an empty message", new Error(""), WRITE_ERROR_FALLBACK],
  ])("%s", (_name, error, text) => {
    expect(writeErrorCopy(error)).toBe(text);
  });

  it("shows the caller's fallback for what it does not recognise", () => {
    expect(writeErrorCopy(backendError("XX000"), "Could not move the shot.")).toBe("Could not move the shot.");
  });
});
