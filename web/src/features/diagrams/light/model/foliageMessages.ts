// The foliage worker's protocol: a request in, its table or the error's text out, always with
// the token the client sent so it can match the reply.
import type { FoliageRequest } from "./foliageRaster";
import type { SummedArea } from "./summedArea";

export interface FoliageMessage {
  token: number;
  request: FoliageRequest;
}

export type FoliageReply = ({ token: number } & SummedArea) | { token: number; error: string };

export function answerFoliage(
  message: FoliageMessage,
  raster: (request: FoliageRequest) => SummedArea,
): { reply: FoliageReply; transfer: ArrayBuffer[] } {
  try {
    const result = raster(message.request);
    return { reply: { token: message.token, ...result }, transfer: [result.sat.buffer as ArrayBuffer] };
  } catch (error) {
    return { reply: { token: message.token, error: error instanceof Error ? error.message : String(error) }, transfer: [] };
  }
}
