// Calls one of the script's server functions and gives back its answer object. A refusal the
// server explains ({error}) is thrown with the server's words, also when it came with an error
// status; a call that brought nothing back throws what went wrong on the way.
import type { SupabaseClient } from "@supabase/supabase-js";

import { serverFunctionErrorBody } from "@/lib/backend/serverFunctionErrorText";
import { supabase } from "@/lib/backend/supabase";

type InvokeOptions = Parameters<SupabaseClient["functions"]["invoke"]>[1];
type FunctionsClient = Pick<SupabaseClient, "functions">;

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export async function invokeScriptFunction<T extends Record<string, unknown> = Record<string, unknown>>(
  name: string,
  options?: InvokeOptions,
  client: FunctionsClient = supabase,
): Promise<T> {
  const { data, error } = await client.functions.invoke(name, options);
  const answer = isObject(data) ? data : error ? await serverFunctionErrorBody(error) : null;
  if (answer && answer.error !== undefined && answer.error !== null && answer.error !== "") {
    throw new Error(typeof answer.error === "string" ? answer.error : JSON.stringify(answer.error));
  }
  if (error) throw error;
  if (!answer) throw new Error(`Empty response from ${name}`);
  return answer as T;
}
