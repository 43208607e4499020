// Whether a share token still opens a document, and what the guest pages show of it.
import { useQuery } from "@tanstack/react-query";
import type { SupabaseClient } from "@supabase/supabase-js";

import { supabase } from "@/lib/backend/supabase";
import { validateShareLink, type ShareLinkDocumentInfo } from "./shareLinkFunction";

function asError(value: unknown): Error {
  return value instanceof Error ? value : new Error("Validation failed");
}

export function useShareLinkValidation(token: string | null | undefined, client: SupabaseClient = supabase) {
  const query = useQuery({
    queryKey: ["share-link-validation", token ?? ""],
    enabled: Boolean(token),
    retry: false,
    staleTime: 0,
    queryFn: () => validateShareLink(token as string, client),
  });
  const answer = query.isError ? undefined : query.data;
  return {
    isValid: answer ? answer.valid : null,
    documentInfo: answer?.valid ? (answer as ShareLinkDocumentInfo) : null,
    isLoading: Boolean(token) && query.isLoading,
    error: query.isError ? asError(query.error) : null,
  };
}
