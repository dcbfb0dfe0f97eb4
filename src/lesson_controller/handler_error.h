#pragma once

#include <QString>

#include <exception>
#include <string>

// An error that ends the event handler in which it is raised. The handler's
// caller shows the message to the user and the program carries on with its
// next event.
class HandlerError : public std::exception {
public:
    explicit HandlerError(QString message)
        : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// A text that does not convert to a number.
class ConversionError : public HandlerError {
public:
    using HandlerError::HandlerError;
};
