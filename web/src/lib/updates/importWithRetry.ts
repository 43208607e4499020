// Loads a code-split module again after a lost network or a replaced deployment, going
// through a cache-busting address once the failing module's address is known.
import { chunkUrlFromError, isNetworkOrChunkError } from "../backend/networkErrors";
import { withRetryParam } from "./updateIntent";

export interface ImportRetryOptions {
  retries?: number;
  delayMs?: number;
}

const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export async function importWithRetry<M>(load: () => Promise<M>, { retries = 2, delayMs = 250 }: ImportRetryOptions = {}): Promise<M> {
  let address: string | null = null;
  let lastError: unknown;
  for (let attempt = 0; attempt <= retries; attempt += 1) {
    try {
      if (attempt === 0 || !address) return await load();
      return (await import(/* @vite-ignore */ withRetryParam(address))) as M;
    } catch (error) {
      if (!isNetworkOrChunkError(error)) throw error;
      lastError = error;
      address = chunkUrlFromError(error) ?? address;
      if (attempt < retries) await wait(delayMs * (attempt + 1));
    }
  }
  throw lastError;
}
