// The last deep link handled, kept for the life of the page: a launch link asked for again (the
// handler remounts) is handled once. A reload forgets it.
let lastHandled = "";

export function isLastHandledLink(url: string): boolean {
  return url === lastHandled;
}

export function rememberHandledLink(url: string): void {
  lastHandled = url;
}
