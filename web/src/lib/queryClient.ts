// The application's query cache client, registered once while the main module loads.
import { QueryClient } from "@tanstack/react-query";

let registered: QueryClient | undefined;

export function createAppQueryClient(): QueryClient {
  return new QueryClient({
    defaultOptions: {
      queries: { staleTime: 30_000, gcTime: 600_000, refetchOnWindowFocus: false, retry: 1 },
    },
  });
}

export function registerQueryClient(client: QueryClient): void {
  registered = client;
}

export function getQueryClient(): QueryClient | undefined {
  return registered;
}
