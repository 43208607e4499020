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

// Markup inside svg or math keeps the case it was written in, so a check of upper-case HTML tag
// names alone would let these through as their bare text.
it.each([
  ["<p>A<svg><script>alert(1)</script></svg>B</p>", "<p>AB</p>"],
  ["<svg><SCRIPT>alert(1)</SCRIPT><text>Label</text></svg>", "Label"],
  ["<div><svg><g><style>*{}</style><script>steal()</script></g></svg>Shown</div>", "Shown"],
  ["<math><mi>x</mi><style>x{}</style><mtext><script>alert(1)</script></mtext></math>", "x"],
  ["<svg><title>tooltip</title><desc>about</desc><metadata>data</metadata></svg><p>Body</p>", "<p>Body</p>"],
  [
    '<math><semantics><mn>1</mn><annotation-xml encoding="text/html"><p>alt</p></annotation-xml><annotation>one</annotation></semantics></math>',
    "1",
  ],
  ["<p>Kept</p><noscript><p>fallback</p></noscript><noembed>raw</noembed>", "<p>Kept</p>"],
  ["<svg><foreignObject><p>Inside</p></foreignObject></svg>", "<p>Inside</p>"],
  ['<svg><a href="javascript:alert(1)"><text>Link</text></a></svg>', "Link"],
  ['<svg></p><style><a id="</style><img src=1 onerror=alert(1)>">', '<p></p>"&gt;'],
  ["<svg><template><text>hidden</text></template><iframe>frame</iframe></svg>ok", "ok"],
])("drops %s whole, wherever it appears", (html, expected) => {
  expect(sanitizeAnnouncementHtml(html)).toBe(expected);
});

it.each([
  ["<svg><script>alert(1)</script></svg>Hi", "Hi"],
  ["<math><style>x{}</style></math><p>Text</p>", "Text"],
  ["<svg><title>tip</title></svg>", ""],
])("leaves the hidden content of %s out of the plain text", (html, text) => {
  expect(announcementPlainText(html)).toBe(text);
});

it("reads the text with breaks between blocks and counts an image alone as empty", () => {
  expect(announcementPlainText("<h1>New</h1><p>Call sheets<br>now</p><style>p{}</style>")).toBe("New Call sheets now");
  expect(isAnnouncementEmpty('<p><img src="https://x/y.png"></p>')).toBe(true);
});
