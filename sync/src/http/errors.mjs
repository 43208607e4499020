// An error with the HTTP status and the message its reply carries.
export class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}
