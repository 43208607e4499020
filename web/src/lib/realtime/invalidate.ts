// A row change invalidates every cached query whose key begins with one of the given keys, and those
// refetch; only a page that keeps a long list up to date row by row patches its own cache instead.
import type { QueryClient, QueryKey } from "@tanstack/react-query";

export function invalidateKeys(client: QueryClient, keys: readonly QueryKey[]): void {
  for (const queryKey of keys) void client.invalidateQueries({ queryKey });
}
