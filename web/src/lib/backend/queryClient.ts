// The application's query cache client, registered once while the main module loads. Queries are
// fresh for 30 s, kept 10 min after their last use, not refetched on window focus and retried once;
// mutation failures are left to each mutation's own handlers.
import { MutationCache, QueryClient } from "@tanstack/react-query";

import { notifyNativeDataChanged } from "../native/nativeDataChanged";

let registered: QueryClient | undefined;

export const QUERY_DEFAULTS = { staleTime: 30_000, gcTime: 600_000, refetchOnWindowFocus: false, retry: 1 } as const;

export function createAppQueryClient(): QueryClient {
  return new QueryClient({
    mutationCache: new MutationCache({ onSuccess: () => notifyNativeDataChanged() }),
    defaultOptions: { queries: { ...QUERY_DEFAULTS } },
  });
}

export function registerQueryClient(client: QueryClient): void {
  registered = client;
}

export function getQueryClient(): QueryClient | undefined {
  return registered;
}
