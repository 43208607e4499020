// The layout of the comments interface: where pins, panels and lists sit and how big they are.
// Their look (borders, surfaces, shadows) comes from the style sheet of the canvas host.
export const COMMENT_LAYER_STYLE = `
.rk-comment-layer { position: absolute; inset: 0; pointer-events: none; }
.rk-comment-layer > * { pointer-events: auto; }
.rk-comment-pin, .rk-comment-cluster {
  position: absolute; transform: translate(-4px, calc(-100% + 4px)); padding: 3px; border: none;
  border-radius: 50% 50% 50% 4px; background: #fff; display: flex; align-items: center; justify-content: center;
  touch-action: none;
}
.rk-comment-pin--open { outline: 2px solid var(--tl-color-selected, #E2864A); }
.rk-comment-pin--resolved { opacity: 0.55; }
.rk-comment-pin--draft { width: 32px; height: 32px; background: var(--tl-color-selected, #E2864A); pointer-events: none; }
.rk-comment-cluster { min-width: 34px; height: 34px; cursor: pointer; }
.rk-comment-stack-badge { font: 600 13px/1 var(--font-sans, system-ui); color: #1d1d1d; padding: 0 6px; }
.rk-comment-avatar {
  display: inline-flex; align-items: center; justify-content: center; flex: none; border-radius: 50%;
  background-size: cover; background-position: center; color: #fff; font-weight: 600; line-height: 1;
}
.rk-comment-region { position: absolute; border: 1.5px dashed var(--tl-color-selected, #E2864A); background: rgba(226, 134, 74, 0.08); pointer-events: none; }
.rk-comment-preview, .rk-comment-stack {
  position: absolute; display: flex; flex-direction: column; gap: 2px; max-width: 240px; padding: 8px 10px; font-size: 12px;
}
.rk-comment-preview { pointer-events: none; }
.rk-comment-preview span:not(.rk-comment-secondary) { overflow: hidden; text-overflow: ellipsis; white-space: nowrap; }
.rk-comment-stack button { display: flex; align-items: center; gap: 6px; padding: 4px; border: none; background: none; color: inherit; text-align: left; cursor: pointer; border-radius: 8px; }
.rk-comment-stack button:hover { background: rgba(127, 127, 127, 0.12); }
.rk-comment-panel { position: absolute; z-index: 400; display: flex; flex-direction: column; gap: 8px; max-height: 70%; padding: 10px; font-size: 13px; }
.rk-comment-panel-bar { display: flex; align-items: center; justify-content: space-between; gap: 8px; }
.rk-comment-thread { display: flex; flex-direction: column; gap: 10px; overflow-y: auto; }
.rk-comment-card { display: flex; flex-direction: column; gap: 4px; position: relative; }
.rk-comment-card header { display: flex; align-items: center; gap: 6px; }
.rk-comment-author { font-weight: 600; }
.rk-comment-card time, .rk-comment-secondary { opacity: 0.6; font-size: 12px; }
.rk-comment-card-actions { margin-left: auto; display: inline-flex; gap: 2px; }
.rk-comment-card-actions button, .rk-comment-text-button {
  border: none; background: none; color: inherit; padding: 4px; border-radius: 6px; cursor: pointer; opacity: 0.75;
}
.rk-comment-card-actions button:hover, .rk-comment-text-button:hover { opacity: 1; background: rgba(127, 127, 127, 0.14); }
.rk-comment-body p { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; }
.rk-comment-mention { font-weight: 600; color: var(--tl-color-selected, #E2864A); }
.rk-comment-reactions { display: flex; flex-wrap: wrap; gap: 4px; position: relative; }
.rk-comment-reaction {
  display: inline-flex; align-items: center; gap: 3px; height: 24px; padding: 0 7px; border-radius: 12px; font-size: 12px;
  border: 1px solid rgba(127, 127, 127, 0.3); background: none; color: inherit; cursor: pointer;
}
.rk-comment-reaction[aria-pressed="true"] { border-color: var(--tl-color-selected, #E2864A); }
.rk-comment-menu { position: absolute; bottom: 28px; left: 0; display: flex; gap: 2px; padding: 4px; z-index: 1; }
.rk-comment-menu button { border: none; background: none; font-size: 16px; padding: 2px 4px; border-radius: 6px; cursor: pointer; }
.rk-comment-composer { display: flex; flex-direction: column; gap: 6px; position: relative; }
.rk-comment-composer textarea { resize: vertical; min-height: 40px; padding: 7px 9px; border-radius: 10px; font: inherit; color: inherit; outline: none; }
.rk-comment-composer-actions { display: flex; justify-content: flex-end; gap: 6px; }
.rk-comment-primary {
  border: none; border-radius: 9px; padding: 6px 12px; font: 600 12.5px/1 var(--font-sans, system-ui); cursor: pointer;
  background: var(--tl-color-selected, #E2864A); color: #fff;
}
.rk-comment-primary:disabled { opacity: 0.45; cursor: default; }
.rk-comment-mentions { position: absolute; top: 100%; left: 0; right: 0; margin: 4px 0 0; padding: 4px; list-style: none; z-index: 2; }
.rk-comment-mentions li { display: flex; align-items: center; gap: 6px; padding: 5px 6px; border-radius: 8px; cursor: pointer; }
.rk-comment-mentions li[aria-selected="true"] { background: rgba(127, 127, 127, 0.16); }
.rk-comment-filters { position: absolute; top: 12px; left: 50%; transform: translateX(-50%); pointer-events: auto; }
.rk-comment-filters button { border: none; border-radius: 999px; padding: 6px 12px; font: 500 12.5px/1 var(--font-sans, system-ui); cursor: pointer; }
`;
