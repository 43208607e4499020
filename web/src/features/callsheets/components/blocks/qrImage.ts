// A QR code of a text as a PNG data URL, the size the sheet prints it at. Printed markup is made
// without running effects, so the export makes its codes ahead and hands them down.
import { createContext, useContext } from "react";
import QRCode from "qrcode";

export const qrImageOf = (text: string): Promise<string> => QRCode.toDataURL(text, { width: 240, margin: 1, errorCorrectionLevel: "M" });

/** Codes made ahead, by their text. */
export const ReadyQrImagesContext = createContext<ReadonlyMap<string, string> | null>(null);

export const useReadyQrImage = (text: string) => useContext(ReadyQrImagesContext)?.get(text) ?? null;

/** The codes of every QR block's address, for a document drawn without effects. */
export async function qrImagesFor(urls: Iterable<string>): Promise<Map<string, string>> {
  const unique = [...new Set([...urls].map((url) => url.trim()).filter((url) => url !== ""))];
  const images = await Promise.all(unique.map(async (url) => [url, await qrImageOf(url).catch(() => "")] as const));
  return new Map(images.filter(([, image]) => image !== ""));
}
