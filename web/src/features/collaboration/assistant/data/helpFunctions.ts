// The help assistant's two server functions: answers from the help text, and support tickets.
import { supabase } from "@/lib/backend/supabase";

export interface AssistantReply {
  answer: string;
  followUps: string[];
  shouldContactSupport: boolean;
}

export interface AskRequest {
  question: string;
  currentPath: string;
  conversationId: string;
  messages: { role: string; content: string }[];
}

export const ASSISTANT_FAILED = "docs_assistant_failed";

// A refused call carries {error} in its reply, which says more than the client's message.
async function replyError(error: { message?: string; context?: unknown }): Promise<string | null> {
  const reply = error.context;
  if (reply instanceof Response) {
    try {
      const body = (await reply.clone().json()) as { error?: unknown };
      if (typeof body.error === "string" && body.error !== "") return body.error;
    } catch {
      // Not JSON: the client's message stands.
    }
  }
  return error.message || null;
}

export async function askDocsAssistant(request: AskRequest): Promise<AssistantReply> {
  const { data, error } = await supabase.functions.invoke("docs-assistant", {
    body: {
      question: request.question,
      current_path: request.currentPath,
      conversation_id: request.conversationId,
      messages: request.messages,
    },
  });
  if (error) throw new Error((await replyError(error as { message?: string; context?: unknown })) ?? ASSISTANT_FAILED);
  const reply = (data ?? {}) as { answer?: unknown; follow_ups?: unknown; should_contact_support?: unknown; error?: unknown };
  if (typeof reply.error === "string" && reply.error !== "") throw new Error(reply.error);
  return {
    answer: typeof reply.answer === "string" ? reply.answer : "",
    followUps: Array.isArray(reply.follow_ups) ? reply.follow_ups.filter((f): f is string => typeof f === "string") : [],
    shouldContactSupport: reply.should_contact_support === true,
  };
}

export type SupportReason = "bug" | "feature" | "billing" | "general";

export async function sendSupportTicket(ticket: {
  reason: SupportReason;
  message: string;
  projectId: string | null;
  currentPath: string;
}): Promise<{ emailSent: boolean }> {
  const { data, error } = await supabase.functions.invoke("send-support-ticket", {
    body: { reason: ticket.reason, message: ticket.message, project_id: ticket.projectId, current_path: ticket.currentPath },
  });
  if (error) throw new Error((await replyError(error as { message?: string; context?: unknown })) ?? "send_support_ticket_failed");
  const reply = (data ?? {}) as { email_sent?: unknown; error?: unknown };
  if (typeof reply.error === "string" && reply.error !== "") throw new Error(reply.error);
  return { emailSent: reply.email_sent !== false };
}
