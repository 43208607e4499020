// Stored states and broadcast payloads carry CRDT bytes as standard Base64. Whole screenplays run
// to megabytes, and spreading that many bytes into one String.fromCharCode call overflows the
// call stack, so bytes are turned into characters in blocks.
const BLOCK = 32_768;

export function bytesToBase64(bytes: Uint8Array): string {
  const parts: string[] = [];
  for (let start = 0; start < bytes.length; start += BLOCK) {
    parts.push(String.fromCharCode(...bytes.subarray(start, start + BLOCK)));
  }
  return btoa(parts.join(""));
}

/** Throws a DOMException for text that is not Base64. */
export function base64ToBytes(text: string): Uint8Array {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index += 1) bytes[index] = binary.charCodeAt(index);
  return bytes;
}
