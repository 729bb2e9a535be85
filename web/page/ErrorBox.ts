// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// The modal box in which the page shows an error that ended a handler: titled with the program's
// name, an error sign, the message and an OK button. While it is open the page takes no input,
// but the timers go on ticking and the widgets go on repainting. Errors that come while a box is
// open wait for it to be closed, one box at a time.
export class ErrorBox {
  readonly element: HTMLElement;
  private readonly message: HTMLElement;
  private readonly ok: HTMLButtonElement;
  private readonly waiting: string[] = [];
  private focusBefore: HTMLElement | null = null;

  constructor(title: string) {
    this.element = document.createElement("div");
    this.element.id = "ErrorBox";
    this.element.className = "modal-backdrop";
    this.element.hidden = true;
    this.element.innerHTML =
      '<div class="message-box" role="alertdialog" aria-modal="true" aria-labelledby="ErrorBox-title" aria-describedby="ErrorBox-message">' +
      '<div class="title-bar" id="ErrorBox-title"></div>' +
      '<div class="message-body">' +
      '<svg class="error-sign" width="32" height="32" viewBox="0 0 32 32" aria-hidden="true">' +
      '<circle cx="16" cy="16" r="15" fill="#e00000" stroke="#800000"/>' +
      '<path d="M10 10 22 22 M22 10 10 22" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/></svg>' +
      '<p id="ErrorBox-message"></p></div>' +
      '<div class="buttons"><button id="ErrorBox-ok" type="button">OK</button></div></div>';
    this.element.querySelector("#ErrorBox-title")!.textContent = title;
    this.message = this.element.querySelector("#ErrorBox-message")!;
    this.ok = this.element.querySelector("#ErrorBox-ok")!;
    this.ok.addEventListener("click", () => this.close());
    document.body.append(this.element);
    // Nothing but the box takes keys while it is open, and the focus stays on its button.
    window.addEventListener("keydown", (e) => this.trapKey(e), { capture: true });
    window.addEventListener("keyup", (e) => this.trapKey(e), { capture: true });
    // A press anywhere but on the button (the page behind, the box itself) leaves the focus where
    // it is, and should the focus leave the button all the same, it comes straight back: the next
    // Enter closes the box.
    this.element.addEventListener("mousedown", (e) => {
      if (e.target !== this.ok) e.preventDefault();
    });
    this.ok.addEventListener("blur", () => {
      queueMicrotask(() => {
        if (this.isOpen() && document.activeElement !== this.ok) this.ok.focus();
      });
    });
  }

  isOpen(): boolean {
    return !this.element.hidden;
  }

  // The text shown now, or "" while no box is open.
  text(): string {
    return this.isOpen() ? (this.message.textContent ?? "") : "";
  }

  show(text: string): void {
    if (this.isOpen()) {
      this.waiting.push(text);
      return;
    }
    this.message.textContent = text;
    const active = document.activeElement;
    this.focusBefore = active instanceof HTMLElement && active !== document.body ? active : null;
    this.element.hidden = false;
    this.ok.focus();
  }

  close(): void {
    if (!this.isOpen()) return;
    const next = this.waiting.shift();
    if (next !== undefined) {
      this.message.textContent = next;
      return;
    }
    this.element.hidden = true;
    this.focusBefore?.focus({ preventScroll: true });
    this.focusBefore = null;
  }

  private trapKey(event: KeyboardEvent): void {
    if (!this.isOpen()) return;
    if (event.target === this.ok && (event.key === "Enter" || event.key === " ")) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (event.type === "keydown" && event.key === "Escape") this.close();
    else this.ok.focus();
  }
}
