import { describe, expect, it } from "vitest";

import { embedProviderFor, parseEmbedUrl } from "../embedProviders";

describe("embedProviderFor", () => {
  it.each([
    ["youtu.be/dQw4w9WgXcQ", "YouTube", "https://www.youtube.com/embed/dQw4w9WgXcQ"],
    ["https://m.youtube.com/watch?v=abc&t=3", "YouTube", "https://www.youtube.com/embed/abc"],
    ["https://vimeo.com/channels/staff/76979871", "Vimeo", "https://player.vimeo.com/video/76979871"],
    ["https://www.loom.com/share/abc", "Loom", "https://www.loom.com/embed/share/abc"],
    ["https://www.google.com/maps/place/x", "Google Maps", "https://www.google.com/maps/embed?pb=place/x"],
  ])("%s is %s at %s", (text, label, embed) => {
    const url = parseEmbedUrl(text);
    const provider = embedProviderFor(url);
    expect(provider?.label).toBe(label);
    expect(provider?.embedUrl(url!)).toBe(embed);
  });

  it.each([
    "https://youtube.com.attacker.test/watch?v=x",
    "https://notyoutube.com/watch?v=x",
    "https://attacker.test/?u=youtube.com",
    "https://www.google.com/search?q=maps",
    "https://example.com/page",
  ])("%s is no provider", (text) => {
    expect(embedProviderFor(parseEmbedUrl(text))).toBeNull();
  });

  it("reads an address without a scheme as https and refuses what is no address", () => {
    expect(parseEmbedUrl("  example.com/a ")?.toString()).toBe("https://example.com/a");
    expect(parseEmbedUrl("javascript:alert(1)")).toBeNull();
    expect(parseEmbedUrl("   ")).toBeNull();
  });
});
