// Row changes never patch cached data: they invalidate every cached query whose key begins with one
// of the given keys, and those refetch.
import type { QueryClient, QueryKey } from "@tanstack/react-query";

export function invalidateKeys(client: QueryClient, keys: readonly QueryKey[]): void {
  for (const queryKey of keys) void client.invalidateQueries({ queryKey });
}
