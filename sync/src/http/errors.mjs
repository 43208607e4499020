// An error with the HTTP status and the message its reply carries.
export class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

/** A path segment with its escapes decoded; a malformed escape is the caller's error. */
export function decodedSegment(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    throw new HttpError(400, 'The address is not validly escaped.');
  }
}

/** The room protocol's reason for refusing a room connection with `error`. */
export function roomRefusalReason(error) {
  if (error instanceof HttpError) {
    if (error.status === 401) return 'NOT_AUTHENTICATED';
    if (error.status === 404) return 'NOT_FOUND';
    if (error.status === 403) return 'FORBIDDEN';
  }
  return 'UNKNOWN_ERROR';
}
