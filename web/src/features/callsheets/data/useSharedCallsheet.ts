// The published version a call-sheet link points at, read anonymously. It is loaded on opening
// and on an explicit refetch only, so loading means the visitor waits for that answer.
import { useQuery } from "@tanstack/react-query";

import { publicClient } from "@/lib/backend/publicClient";

import { readSharedPayload, type SharedCallsheetPayload } from "../model/sharedPayload";
import { sharedCallsheetKey } from "./queryKeys";

export interface SharedCallsheetState {
  data: SharedCallsheetPayload | null;
  isLoading: boolean;
  error: Error | null;
  refetch: () => void;
}

async function loadSharedCallsheet(token: string): Promise<SharedCallsheetPayload | null> {
  try {
    const { data, error } = await publicClient.rpc("get_shared_callsheet", { p_token: token });
    if (error) throw new Error(error.message || "Failed to load callsheet");
    return readSharedPayload(data);
  } catch (failure) {
    throw failure instanceof Error && failure.message ? failure : new Error("Failed to load callsheet");
  }
}

export function useSharedCallsheet(token: string | null | undefined): SharedCallsheetState {
  const query = useQuery({
    queryKey: sharedCallsheetKey(token ?? ""),
    enabled: Boolean(token),
    queryFn: () => loadSharedCallsheet(token as string),
    retry: false,
    staleTime: Infinity,
    refetchOnReconnect: false,
  });
  return {
    data: token ? (query.data ?? null) : null,
    isLoading: Boolean(token) && query.isFetching,
    error: token ? query.error : null,
    refetch: () => void query.refetch(),
  };
}
