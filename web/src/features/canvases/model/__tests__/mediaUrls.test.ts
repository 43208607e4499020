import { expect, test } from "vitest";

import { directMediaUrl, embedPlayerUrl, mediaKindOfUrl } from "../mediaUrls";

test.each([
  { link: "https://cdn.example.com/clip.MP4", kind: "video" },
  { link: "https://cdn.example.com/take.m4a?x=1", kind: "audio" },
  { link: "https://cdn.example.com/loop.gif#t", kind: "gif" },
  { link: "https://cdn.example.com/still.jpg?size=large", kind: "image" },
  { link: "https://www.youtube.com/watch?v=dQw4w9WgXcQ", kind: "embed" },
])("$link is $kind", ({ link, kind }) => expect(mediaKindOfUrl(link)).toBe(kind));

test.each([
  { link: "https://www.youtube.com/watch?v=dQw4w9WgXcQ", player: "https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ" },
  { link: "https://youtu.be/dQw4w9WgXcQ", player: "https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ" },
  { link: "https://vimeo.com/76979871", player: "https://player.vimeo.com/video/76979871" },
  { link: "https://www.youtube.com/watch?v=abc", player: null },
  { link: "https://evil.example.com/watch?v=dQw4w9WgXcQ", player: null },
  { link: "javascript:alert(1)", player: null },
  { link: "JaVaScRiPt:alert(document.cookie)//https://youtu.be/dQw4w9WgXcQ", player: null },
  { link: "data:text/html,<script>alert(1)</script>", player: null },
  { link: "blob:https://www.youtube.com/1234-5678", player: null },
  { link: "https://youtube.com.evil.example/watch?v=dQw4w9WgXcQ", player: null },
])("embed of $link", ({ link, player }) => expect(embedPlayerUrl(link)).toBe(player));

test.each([
  { link: " https://cdn.example.com/a.mp4 ", url: "https://cdn.example.com/a.mp4" },
  { link: "javascript:alert(1)//a.mp4", url: null },
  { link: "data:video/mp4;base64,AAAA", url: null },
])("direct media $link", ({ link, url }) => expect(directMediaUrl(link)).toBe(url));
