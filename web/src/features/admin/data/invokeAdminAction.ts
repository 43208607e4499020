// Calls the admin-actions server function under the signed-in session; every failure becomes an
// AdminActionError carrying the HTTP status when there was one.
import { supabase } from "@/lib/backend/supabase";
import { serverFunctionErrorBody } from "@/lib/backend/serverFunctionErrorText";
import { AdminActionError, readableMessage } from "../model/adminActionError";

export interface AdminActionBody {
  action: string;
  [field: string]: unknown;
}

export async function invokeAdminAction<T>(body: AdminActionBody): Promise<T> {
  const { data, error } = await supabase.functions.invoke("admin-actions", { body });
  if (error) {
    const reply = (error as { context?: unknown }).context;
    const status = reply instanceof Response ? reply.status : null;
    const replyBody = await serverFunctionErrorBody(error as { context?: unknown });
    const message = typeof replyBody?.error === "string" ? replyBody.error : error.message;
    throw new AdminActionError(readableMessage(message), status);
  }
  if (data && typeof data === "object" && "error" in data && (data as { error?: unknown }).error) {
    throw new AdminActionError(readableMessage(String((data as { error: unknown }).error)), null);
  }
  return data as T;
}
