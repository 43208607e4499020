// A data URL's bytes as a blob, decoded in place: the page's content policy refuses fetching a
// data URL.
export function dataUrlToBlob(url: string): Blob {
  const match = /^data:([^;,]*)((?:;[^;,]*)*),(.*)$/s.exec(url);
  if (!match) throw new Error("Not a data URL");
  const [, type, parameters = "", body = ""] = match;
  const bytes = parameters.split(";").includes("base64")
    ? Uint8Array.from(atob(body), (char) => char.charCodeAt(0))
    : new TextEncoder().encode(decodeURIComponent(body));
  return new Blob([bytes], { type: type || "text/plain" });
}
