// An image address as a file: fetched directly when the host allows it, else through the
// backend's image proxy, which only signed-in users may call and only for public addresses.
import { mayUseImageProxy } from "../model/proxyEligibility";

const PROXY_FUNCTION = "proxy-image-data";

function fileName(url: string): string {
  try {
    const last = new URL(url).pathname.split("/").filter(Boolean).pop() ?? "";
    return decodeURIComponent(last) || "image";
  } catch {
    return "image";
  }
}

async function direct(url: string): Promise<File | null> {
  try {
    const response = await fetch(url, { mode: "cors" });
    const blob = response.ok ? await response.blob() : null;
    return blob && blob.type.startsWith("image/") ? new File([blob], fileName(url), { type: blob.type }) : null;
  } catch {
    return null;
  }
}

async function proxied(url: string): Promise<File | null> {
  if (!mayUseImageProxy(url)) return null;
  // The backend client is loaded on first use only.
  const { supabase } = await import("@/lib/backend/supabase");
  const { data: session } = await supabase.auth.getSession();
  if (!session.session) return null;
  const { data, error } = await supabase.functions.invoke<{ dataUrl?: string; error?: string }>(PROXY_FUNCTION, { body: { url } });
  if (error || typeof data?.dataUrl !== "string" || !data.dataUrl.startsWith("data:image/")) return null;
  try {
    const blob = await (await fetch(data.dataUrl)).blob();
    return blob.type.startsWith("image/") ? new File([blob], fileName(url), { type: blob.type }) : null;
  } catch {
    return null;
  }
}

export async function fetchImageAsFile(url: string): Promise<File | null> {
  return (await direct(url)) ?? (await proxied(url));
}
