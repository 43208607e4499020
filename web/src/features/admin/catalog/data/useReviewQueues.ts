// The contribution queue and the missing-gear queue with its counts.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import {
  normalizeContribution,
  submissionCounts,
  type ContributionRow,
  type SubmissionRow,
  type SubmissionStatus,
} from "../model/reviewQueues";
import { catalogKeys } from "./catalogKeys";

export const SUBMISSIONS_SHOWN = 200;

export function useContributions() {
  return useQuery({
    queryKey: catalogKeys.contributions,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("gear_spec_contributions")
        .select(
          "id, catalog_item_id, field_name, value_numeric, value_text, created_at, " +
            "catalog_item:gear_catalog_items(canonical_name, confidence, manually_verified), " +
            "consensus:gear_spec_consensus(canonical_value_numeric, canonical_value_text, contribution_count, confidence, variance_note)",
        )
        .order("created_at", { ascending: false })
        .limit(200);
      if (error) throw new Error(error.message);
      return ((data ?? []) as unknown as ContributionRow[]).map(normalizeContribution);
    },
  });
}

export function useSubmissionCounts() {
  return useQuery({
    queryKey: catalogKeys.submissionCounts,
    queryFn: async () => {
      const { data, error } = await supabase.from("gear_item_submissions").select("status");
      if (error) throw new Error(error.message);
      return submissionCounts(data ?? []);
    },
  });
}

export function useSubmissions(status: SubmissionStatus) {
  return useQuery({
    queryKey: catalogKeys.submissions(status),
    queryFn: async () => {
      const { data, error, count } = await supabase
        .from("gear_item_submissions")
        .select("*, requests:gear_item_submission_requests(id, user_id, raw_name, note, created_at)", { count: "exact" })
        .eq("status", status)
        .order("submitter_count", { ascending: false })
        .order("last_submitted_at", { ascending: false })
        .limit(SUBMISSIONS_SHOWN);
      if (error) throw new Error(error.message);
      return { rows: (data ?? []) as SubmissionRow[], total: count ?? 0 };
    },
  });
}
