import { expect, it } from "vitest";

import { announcementPlainText, isAnnouncementEmpty, sanitizeAnnouncementHtml } from "../announcementHtml";

it.each([
  ["<p>Hi <script>alert(1)</script>there</p>", "<p>Hi there</p>"],
  ['<p onclick="x" style="color:red">Styled</p>', "<p>Styled</p>"],
  ['<a href="javascript:alert(1)">Click</a>', "Click"],
  [
    '<a href=" https://reelmark.app/news ">News</a>',
    '<a href="https://reelmark.app/news" target="_blank" rel="noopener noreferrer">News</a>',
  ],
  ['<a href="/settings">Settings</a>', '<a href="/settings" target="_blank" rel="noopener noreferrer">Settings</a>'],
  ['<a href="//evil.example">Evil</a>', "Evil"],
  ['<div><span>Kept</span> <iframe src="https://x"></iframe></div>', "Kept "],
  ['<img src=x onerror="alert(1)"><em>Only</em>', "<em>Only</em>"],
  ["<template><p>hidden</p></template><h2>Shown</h2>", "<h2>Shown</h2>"],
])("sanitises %s", (html, expected) => {
  expect(sanitizeAnnouncementHtml(html)).toBe(expected);
});

it("reads the text with breaks between blocks and counts an image alone as empty", () => {
  expect(announcementPlainText("<h1>New</h1><p>Call sheets<br>now</p><style>p{}</style>")).toBe("New Call sheets now");
  expect(isAnnouncementEmpty('<p><img src="https://x/y.png"></p>')).toBe(true);
});
