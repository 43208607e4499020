// Awareness frames as the CRDT library's awareness protocol encodes them: a count, then per entry
// the client id, its clock and the state's JSON text. Relayed frames are read defensively: any
// fault in one drops the whole frame.
import * as decoding from "lib0/decoding";
import * as encoding from "lib0/encoding";

import { base64ToBytes, bytesToBase64 } from "../../crdt/base64";

export const MAX_FRAME_ENTRIES = 32;
export const MAX_FRAME_TEXT = 98_304;

export interface FrameEntry {
  clientId: number;
  clock: number;
  state: unknown;
}

// Canonical standard Base64 only: the decoder of some platforms skips stray characters silently.
const BASE64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

export function frameText(update: Uint8Array): string {
  return bytesToBase64(update);
}

/** The entries of a relayed frame, or null when it is too long, not Base64, malformed or too big. */
export function decodeFrame(text: string): FrameEntry[] | null {
  if (text.length > MAX_FRAME_TEXT || !BASE64.test(text)) return null;
  try {
    const decoder = decoding.createDecoder(base64ToBytes(text));
    const count = decoding.readVarUint(decoder);
    if (count > MAX_FRAME_ENTRIES) return null;
    const entries: FrameEntry[] = [];
    for (let i = 0; i < count; i += 1) {
      const clientId = decoding.readVarUint(decoder);
      const clock = decoding.readVarUint(decoder);
      const state: unknown = JSON.parse(decoding.readVarString(decoder));
      entries.push({ clientId, clock, state });
    }
    return entries;
  } catch {
    return null;
  }
}

/** A one-entry awareness update: `state` under `clientId` at `clock` (null removes it). */
export function encodeEntry(clientId: number, clock: number, state: unknown): Uint8Array {
  const encoder = encoding.createEncoder();
  encoding.writeVarUint(encoder, 1);
  encoding.writeVarUint(encoder, clientId);
  encoding.writeVarUint(encoder, clock);
  encoding.writeVarString(encoder, JSON.stringify(state));
  return encoding.toUint8Array(encoder);
}
