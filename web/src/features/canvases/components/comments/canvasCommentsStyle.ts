// The look of canvas comments: floating surfaces in the kit's panel colours, the page's font in
// cards, fields and menus, and a lifted shadow on pins and badges.
const SURFACE = `
  border: 1px solid var(--tl-color-divider);
  border-radius: 14px;
  background: color-mix(in srgb, var(--tl-color-panel) 96%, transparent);
  color: var(--tl-color-text);
  box-shadow: 0 18px 46px rgba(0, 0, 0, 0.24);
  backdrop-filter: blur(14px) saturate(1.12);
  -webkit-backdrop-filter: blur(14px) saturate(1.12);
`;

export const CANVAS_COMMENTS_STYLE = `
.rk-comment-panel, .rk-comment-preview, .rk-comment-stack { ${SURFACE} }
.rk-comment-card, .rk-comment-composer, .rk-comment-menu, .rk-comment-mentions, .rk-comment-filters button { font-family: var(--font-sans); }
.rk-comment-composer textarea { border: 1px solid var(--tl-color-divider); background: var(--tl-color-panel); }
.rk-comment-menu, .rk-comment-mentions, .rk-comment-filters button {
  border: 1px solid var(--tl-color-divider); border-radius: 12px; background: var(--tl-color-panel); color: var(--tl-color-text);
}
.rk-comment-pin, .rk-comment-cluster, .rk-comment-stack-badge { box-shadow: 0 5px 16px rgba(0, 0, 0, 0.28); }
.rk-comment-stack-badge { box-shadow: none; }
`;
