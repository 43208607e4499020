// Asks the admin-insights server function for one named insight; every failure becomes an
// AdminInsightError with one of the protocol's codes.
import { supabase } from "@/lib/backend/supabase";
import { serverFunctionErrorBody } from "@/lib/backend/serverFunctionErrorText";
import { AdminInsightError, codeForStatus, isInsightCode, type InsightEnvelope } from "../model/insights";

export async function invokeAdminInsight<T>(
  query: string,
  days: number,
  includeTest: boolean,
  userId?: string,
): Promise<InsightEnvelope<T>> {
  const body: Record<string, unknown> = { query, days, include_test: includeTest };
  if (userId) body.user_id = userId;
  const { data, error } = await supabase.functions.invoke("admin-insights", { body });
  if (error) {
    const reply = (error as { context?: unknown }).context;
    const status = reply instanceof Response ? reply.status : null;
    const failure = await serverFunctionErrorBody(error as { context?: unknown });
    const message = (typeof failure?.message === "string" && failure.message) || error.message || "Insights request failed";
    const code = isInsightCode(failure?.code) ? failure.code : codeForStatus(status);
    throw new AdminInsightError(message, code, status);
  }
  const answer = (data ?? {}) as Record<string, unknown>;
  if (answer.ok !== true) {
    const message = typeof answer.message === "string" ? answer.message : "Insights returned no data";
    throw new AdminInsightError(message, isInsightCode(answer.code) ? answer.code : "upstream_error", null);
  }
  return answer as unknown as InsightEnvelope<T>;
}
