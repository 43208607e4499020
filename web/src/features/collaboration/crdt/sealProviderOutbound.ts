import type { RealtimeDocProvider } from "./RealtimeDocProvider";

/**
 * Keeps a read-only viewer's document changes in the page: the provider still joins, exchanges
 * state vectors and awareness and applies what others send, but sends no document update.
 */
export function sealProviderOutbound(provider: RealtimeDocProvider): void {
  provider.sealOutbound();
}
